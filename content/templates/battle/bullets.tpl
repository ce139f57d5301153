# What the skills fire. A bullet flies along +Z. One that hits by contact has a trigger on its root.

piece Shot sprite= radius=0.3 sound=0 trail=white/60 width=0.3 life=0.18
  self | SphereCollider trigger radius=$radius | BattleSoundCue id=$sound
  Trail | TrailRenderer life=$life width=$width lifeColors=[$trail white/0] order=-1
  Body rotate=90,0,0 | SpriteRenderer sprite=Effect/$sprite sortingLayer=EffectTop

entity Effect/cannonball: Shot sprite=cannonball sound=2001 trail=yellow.light/85 width=0.44
entity Effect/cork: Shot sprite=cork sound=2002
entity Effect/pebble: Shot sprite=pebble sound=2003 radius=0.25 width=0.22 life=0.12
entity Effect/harpoon: Shot sprite=harpoon sound=2004 trail=sand width=0.14 life=0.35
entity Effect/stinger: Shot sprite=stinger sound=2003 radius=0.2 trail=red/70 life=0.22
entity Effect/spark_ball: Shot sprite=spark_ball sound=2006 trail=pink/70 width=0.55 life=0.3
entity Effect/icicle: Shot sprite=icicle sound=2005 trail=sky/80
  Snow rotate=90,0,0 | Stream rate=14 sprites=[Effect/flake] radius=0.2 life=0.4 size=0.2,0.34 sizes=[1 0] spin=-200,200
entity Effect/rocket: Shot sprite=rocket sound=2007 trail=orange life=0.14
  Smoke at=0,0,-0.4 rotate=90,0,0 | Stream rate=28 sprites=[Effect/smoke] life=0.45 size=0.3,0.42 sizes=[0.6 1.2 0] rotation=0,360 order=-2

# What is lobbed tumbles, and bursts where it lands.
piece Lob sprite= size=1.2 spin=300 fumes=gray
  self | BattleSoundCue id=2008
  Fumes rotate=90,0,0 | Stream rate=18 sprites=[Effect/smoke] life=0.5 size=0.3,0.45 sizes=[0.7 1.1 0] rotation=0,360 startColors=[$fumes]
  Body rotate=90,0,0 | Whirl sprites=[Effect/$sprite] size=$size spin=$spin order=1

entity Effect/keg: Lob sprite=keg
entity Effect/stew_pot: Lob sprite=stew_pot size=1.6 spin=-160 fumes=orange.light
entity Effect/scrap_bomb: Lob sprite=scrap_bomb fumes=iron
entity Effect/hailstone: Lob sprite=hailstone size=1.7 spin=200 fumes=cloud

entity Effect/comet | BattleSoundCue id=2009
  Tail | TrailRenderer life=0.35 width=1.3 lifeColors=[white quality9/80 purple/0]
  Dust rotate=90,0,0 | Stream rate=70 sprites=[Effect/twinkle] radius=0.7 life=0.4 size=0.3,0.7 sizes=[1 0] startColors=[yellow white pink] order=1
  Body rotate=90,0,0 | Whirl sprites=[Effect/comet] size=2.2 spin=540 order=2

entity Effect/brambles | BattleSoundCue id=2010 | Animator clips=Brambles play=sprout
  Body rotate=90,0,0 | SpriteRenderer sprite=Effect/brambles sortingLayer=SceneBottom order=5
  Leaves rotate=90,0,0 | Stream rate=7 burst=10 duration=9 sprites=[Effect/leaf] radius=1.8 life=0.8 speed=0.5,1.5 size=0.45 sizes=[0 1 1 0] \
                           rotation=0,360 spin=-200,200

entity Effect/whirlwind | BattleSoundCue id=2011
  Outer rotate=90,0,0 | Whirl sprites=[Effect/whirlwind] size=3.5 spin=-520 startColors=[white/70]
  Inner rotate=90,0,0 | Whirl sprites=[Effect/whirlwind] size=1.9 spin=-860 order=1
  Leaves rotate=90,0,0 | Stream world=false rate=12 sprites=[Effect/leaf] shape=Ring radius=1.2 life=0.7 speed=0.8 orbit=-420 size=0.4 \
                           sizes=[0 1 1 0] spin=400 order=2

entity Effect/flame_jet | BoxCollider trigger center=0,0,1.75 size=1.6,1,3.5 | BattleSoundCue id=2012
  Flames rotate=90,0,0 | Stream rate=60 sprites=[Effect/smoke] angle=80,100 speed=7.5,9 drag=0.8 life=0.42,0.5 size=0.9,1.2 sizes=[0.25 0.9 1.25 0.7] \
                           rotation=0,360 spin=-200,200 lifeColors=[cream yellow orange red iron/0]
  Embers rotate=90,0,0 | Stream rate=20 sprites=[Effect/streak] angle=70,110 speed=7,11 life=0.35 size=0.2 stretch=0.02 lifeColors=[yellow.light orange/0] order=1

piece Beam sprite= length=1 width=0.8 sound=0
  self | BoxCollider trigger center=0,0,${length/2} size=${width*0.7},1,$length | BattleSoundCue id=$sound | Animator clips=Beam play=throb
  Body rotate=90,0,0 | SpriteRenderer sprite=Effect/$sprite size=$width,$length sortingLayer=EffectTop
  Source rotate=90,0,0 | Whirl sprites=[Effect/rays] size=${width*2} spin=240 startColors=[yellow.light] order=1
  Motes at=0,0,${length/2} rotate=90,0,0 | Stream world=false rate=24 sprites=[Effect/twinkle] shape=Box box=$width,$length,0 life=0.3 size=0.25,0.5 \
                           sizes=[0 1 0] order=1

entity Effect/sun_ray: Beam sprite=sun_ray width=0.7 sound=2013
entity Effect/warden_beam: Beam sprite=warden_beam length=9 width=1.1 sound=2013
  Tip at=0,0,9 rotate=90,0,0 | Whirl sprites=[Effect/burst] size=1.5 spin=-500 startColors=[yellow.light] order=1

entity Effect/lightning | BattleSoundCue id=2014 | Animator clips=Lightning play=crackle
  for n in 1..3
    Bolt$n rotate=90,0,0 | SpriteRenderer sprite=Effect/bolt_$n size=1.6,1 sortingLayer=EffectTop
  for z in 0 1
    End$z at=0,0,$z rotate=90,0,0 | Whirl sprites=[Effect/rays] size=${1.4+z*1.4} spin=900 startColors=[sky.light] order=1
