# The flashes and bursts of the battle, and its warning areas. A child that is turned 90 degrees lies flat, with its +Y forward.

# Particles that stay behind for as long as their source lasts, and a single picture that turns with it.
style Stream ParticleSystem loop world
style Whirl ParticleSystem burst=1 life=60 flat

# The layers of a burst. Their sizes are those at the effect's scale 1.
piece FxFlash sprite=burst size=1 life=0.18 color=white delay=0 spin=0 order=3
  self rotate=90,0,0 | ParticleSystem burst=1 duration=0.1 delay=$delay sprites=[Effect/$sprite] life=$life size=$size sizes=[0.4 1 0.9 0.3] \
                         rotation=0,360 spin=$spin lifeColors=[white $color $color/0] flat order=$order

piece FxRing size=2 life=0.35 color=white delay=0
  self rotate=90,0,0 | ParticleSystem burst=1 duration=0.1 delay=$delay sprites=[Effect/ring] life=$life size=$size sizes=[0.2 0.7 0.92 1] \
                         lifeColors=[$color $color $color/0] flat

piece FxSparks count=6 speed=6 size=0.3 life=0.25 color=yellow delay=0 sprite=streak
  self rotate=90,0,0 | ParticleSystem burst=$count duration=0.1 delay=$delay sprites=[Effect/$sprite] radius=0.1 speed=${speed*0.6},$speed drag=4 \
                         life=${life*0.7},$life size=$size sizes=[1 1 0] stretch=0.03 lifeColors=[white $color $color] order=4

piece FxPuffs count=7 speed=3 size=0.9 life=0.55 first=white then=white last=cloud delay=0
  self rotate=90,0,0 | ParticleSystem burst=$count duration=0.1 delay=$delay sprites=[Effect/smoke] radius=${size*0.35} speed=${speed*0.4},$speed drag=4.5 \
                         life=${life*0.7},$life size=${size*0.7},$size sizes=[0.5 1 0.85 0] rotation=0,360 spin=-90,90 \
                         lifeColors=[$first $then $last $last] order=1

piece FxDebris sprite=twinkle count=5 speed=5 size=0.4 life=0.6 color=white delay=0
  self rotate=90,0,0 | ParticleSystem burst=$count duration=0.1 delay=$delay sprites=[Effect/$sprite] radius=0.2 speed=${speed*0.5},$speed drag=3 \
                         life=${life*0.7},$life size=${size*0.7},$size sizes=[1 1 0] rotation=0,360 spin=-400,400 startColors=[$color] order=4

# A fireball of radius 1.
piece FxBlast delay=0
  Ring: FxRing size=2.2 color=cream delay=$delay
  Fire: FxPuffs count=9 size=1 first=yellow.light then=orange last=iron delay=$delay
  Flash: FxFlash size=2 color=yellow delay=$delay
  Sparks: FxSparks count=8 speed=7 size=0.2 life=0.4 color=orange delay=$delay

entity Effect/muzzle_flash
  Smoke: FxPuffs count=3 speed=1.6 size=0.55 life=0.35
  Flash: FxFlash size=1.1 life=0.12 color=yellow

entity Effect/hit_spark | BattleSoundCue id=2021
  Flash: FxFlash size=1.3 life=0.16 color=yellow
  Sparks: FxSparks color=orange

entity Effect/blast: FxBlast | BattleSoundCue id=2022

entity Effect/frost_puff | BattleSoundCue id=2023
  Mist: FxPuffs count=4 speed=2 size=0.8 life=0.45 then=sky.light last=sky
  Flash: FxFlash size=1.2 color=sky
  Flakes: FxDebris sprite=flake life=0.48

entity Effect/hail_burst | BattleSoundCue id=2023
  Ring: FxRing size=2.1
  Mist: FxPuffs size=0.8 speed=2.6 then=sky.light last=sky
  Shards: FxSparks sprite=shard count=10 speed=4.5 size=0.28 life=0.5 color=white

entity Effect/star_burst | BattleSoundCue id=2022
  Ring: FxRing size=2.1 color=quality9
  Mist: FxPuffs size=0.8 then=quality9 last=purple
  Flash: FxFlash sprite=rays size=2.6 life=0.3 color=pink spin=120
  Stars: FxDebris sprite=daze count=10 speed=4 size=0.26

entity Effect/ray_glow
  Glow rotate=90,0,0 | Whirl sprites=[Effect/rays] size=1.9 spin=-300 startColors=[yellow.light] order=2
  Sparks rotate=90,0,0 | Stream rate=24 sprites=[Effect/streak] radius=0.1 speed=3,6 life=0.25 size=0.25 sizes=[1 0] stretch=0.03 \
                           lifeColors=[white orange] order=3

entity Effect/monster_poof | BattleSoundCue id=2024
  Ring: FxRing size=2.6
  Cloud: FxPuffs count=9 speed=4.2 size=1.15 life=0.65
  Stars: FxDebris sprite=daze speed=6 life=0.68

# Sized for a radius of 1, as the poof: blasts about the boss while it shakes and flashes, one after another, then a
# ring of puffs and stars as it swells and goes, at 55% of its die clip.
entity Effect/boss_burst | BattleSoundCue id=2024
  for x,z,grown in -0.45,0.35,0.8 0.5,-0.25,0.9 0.15,0.55,0.7 -0.3,-0.45,0.85
    Blast$index: FxBlast at=$x,0,$z scale=$grown delay=${index*0.18}
  Flash: FxFlash sprite=rays size=3.4 life=0.4 color=yellow.light spin=120 delay=0.75
  Ring: FxRing size=3.2 life=0.45 delay=0.75
  Cloud: FxPuffs count=12 speed=5 size=1.3 life=0.6 delay=0.75
  Stars: FxDebris sprite=daze count=12 speed=7 life=0.6 delay=0.75

entity Effect/ship_wreck | BattleSoundCue id=2025
  for x,z,grown in 0,0,2.8 -1.4,1.8,1.5 1.5,-1.2,1.7 0.4,2.4,1.4 -0.8,-2,1.8 0,0.3,3.4
    Blast$index: FxBlast at=$x,0,$z scale=$grown delay=${index*0.46}
    Planks$index: FxDebris sprite=splinter count=6 speed=11 size=1 life=0.7 delay=${index*0.46}

# These three burst when their skill strikes: see the first ActorType entry of its row.
entity Effect/anvil_slam | BattleSoundCue id=2026
  Anvil rotate=90,0,0 | ParticleSystem burst=1 duration=0.1 sprites=[Effect/anvil] life=0.75 size=2.4 sizes=[2.2 0.9 1.05 1 1 1] \
                          lifeColors=[white/0 white white white white white/0] order=5
  Ring: FxRing size=5.2 color=yellow.light delay=0.15
  Dust: FxPuffs count=14 speed=10 size=1.3 then=sand last=tan delay=0.15
  Stars: FxDebris sprite=daze count=8 speed=9 size=0.7 delay=0.15

entity Effect/sunburst | BattleSoundCue id=2027
  Gather rotate=90,0,0 | ParticleSystem burst=22 duration=0.1 sprites=[Effect/streak] shape=Ring radius=4.5 speed=-11,-8 life=0.4 size=0.5 stretch=0.06 \
                           lifeColors=[orange/0 yellow white]
  Seed: FxFlash sprite=glow size=3 life=0.5 color=yellow
  Halo: FxFlash sprite=glow size=12 life=0.6 color=orange delay=0.4 order=0
  Sun: FxFlash sprite=rays size=11 life=0.65 color=yellow spin=90 delay=0.4
  Ring: FxRing size=9.2 life=0.5 color=yellow delay=0.4
  Twinkles: FxDebris count=18 speed=16 size=0.9 life=0.75 color=yellow.light delay=0.4

entity Effect/frost_ring | BattleSoundCue id=2028
  Seal rotate=90,0,0 | ParticleSystem burst=1 duration=0.1 sprites=[Effect/frost_seal] life=1.2 size=5.1 spin=50 flat \
                         lifeColors=[white/20 white/80 white/80 white/90 white white/60]
  Fill rotate=90,0,0 | ParticleSystem burst=1 duration=0.1 sprites=[Effect/ring] life=1.1 size=5 sizes=[0 1] flat startColors=[red]
  Ring: FxRing size=5.6 delay=1.1
  Mist: FxPuffs count=12 speed=9 size=1.6 life=0.48 then=sky.light last=sky delay=1.1
  Shards: FxSparks sprite=shard count=18 speed=13 size=0.7 life=0.48 color=white delay=1.1

for name,outline,fill in circle,ring,disc strip,frame,fill
  entity Effect/common/warning_$name | BattleSoundCue id=2029
    icon rotate=90,0,0
      sprite1 | SpriteRenderer sprite=Effect/warning_$outline sortingLayer=RoleTop order=11
      sprite2 | SpriteRenderer sprite=Effect/warning_$fill sortingLayer=RoleTop order=10
