# A building brings the wall of its plot, so an empty plot is paving that anybody may walk over. Wood is paid in front
# of the plot; one who stands on it as the building rises is put out by the first step.

piece Smoke size=0.3
  self | ParticleSystem loop prewarm rate=1.6 radius=0.03 sprites=[Village/puff] life=2,2.6 speed=0.4,0.55 angle=70,85 size=$size \
         sizes=[0.5 1.4 2] lifeColors=[white/85 white/55 white/0] order=3

# A place to stand on. The building's own trigger lies over it, from the captain's half-width short of its back edge to
# half a unit before its front edge: an upright captain is drawn over the pad while his feet still stand before it, as
# they do when he walks the road below it, and with his feet as far as 0.8 before it half of his figure is on the pad.
piece Pad ware=wood
  self | SpriteRenderer sprite=Village/pad_$ware sortingLayer=SceneBottom

piece Behind size=2,1
  self tag=Building | BoxCollider2D trigger size=$size

style Rising Animator clips=Raised play=rise

for level,rows in 1,3 2,5 3,6
  entity Home/build/lumberyard_$level tag=Architecture | YSortGroup | Rising | BoxCollider2D trigger size=1.6,1.5 offset=1.6,-1.45
    Model | SpriteRenderer sprite=Village/lumberyard_$level
    Pad: Pad at=1.6,-1
    Behind: Behind at=0,1.5 size=3.8,0.6
    Plot: Obstacle w=4.4 h=1
    WoodContent
      for n in 1..${rows*13}
        let row=${(n-1)//13}
        wood_$n at=${-1.9+(n-1)%13*0.225+row%2*0.1},${0.28+row*0.2} inactive | SpriteRenderer sprite=Village/log_end order=1
      End

for level,piles in 1,10 2,16 3,16
  entity Home/build/mill_$level tag=Mill | YSortGroup | Rising | BoxCollider2D trigger size=1.6,1.5 offset=1.9,-1.1
    Model | SpriteRenderer sprite=Village/mill_$level
      Sails at=0,${2.1+level*0.2} scale=${0.8+level*0.07} | SkeletonRenderer rig=Village/sails play=idle order=2
      Smoke: Smoke at=-1.28,1.55
    Pad: Pad at=1.9,-0.65 ware=bread
    Behind: Behind at=0,1.6 size=1,1
    Plot: Obstacle at=0.1,0 w=5.4 h=0.8
    for n in 1..$piles
      Bread_$n at=${1.32+(n-1)%4*0.39},${0.23+(n-1)//4*0.3} scale=0.75 inactive | SpriteRenderer sprite=Village/loaf order=1

for level in 1..2
  entity Home/build/timber_mill_$level tag=TimberMill | YSortGroup | Rising | BoxCollider2D trigger size=1.3,1.5 offset=-1.9,-1.45
    Model | SpriteRenderer sprite=Village/timber_mill_$level
      Saw at=0.53,0.82 | SkeletonRenderer rig=Village/saw_wheel play=spin order=1
    Pad: Pad at=-1.9,-1 ware=planks
    Behind: Behind at=0.5,1.7 size=2.4,0.8
    Plot: Obstacle at=-0.35,0 w=4.7 h=1
    for n in 1..20
      Board_$n at=${-2.18+(n-1)%2*0.7+n%3*0.015},${0.28+(n-1)//2*0.11} scale=0.85 inactive | SpriteRenderer sprite=Village/plank order=1

for level,smoke in 0,"" 1,"0.66,2.8" 2,"0.84,3.3"
  entity Home/build/refuge_$level tag=Refuge | YSortGroup | BoxCollider2D trigger size=2,1.5 offset=0,-1.1
    | SpriteRenderer sprite=${'Village/refuge_'+str(level) if level else ''}
    # The guide's frame is the trigger above. This one reaches a captain whose feet stand half a unit below its foot,
    # who is drawn in the frame from the belt up.
    Foot tag=Refuge | BoxCollider2D trigger size=2,0.5 offset=0,-2.1
    if level
      Smoke: Smoke at=$smoke
      Behind: Behind at=0,1.8 size=2,0.6
      Plot: Obstacle w=2.6 h=1.3

# Wood is thrown at a point 3.5 above the furnace's origin, which therefore lies below the ship.
for level in 0..1
  entity Home/build/furnace_$level tag=Furnace | BoxCollider2D trigger size=2.4,1.7 offset=0,5.9
    Model at=0,2.6 | YSortGroup | SkeletonRenderer rig=Village/furnace_$level play=idle
      if level
        Smoke: Smoke at=-0.4,2.15 size=0.4

# The code puts it at -0.82,-23.05,-0.914; the blades turn on the ship's stern shaft.
entity Home/build/Propeller | BoxCollider2D trigger enabled=false
  Model at=-6.3,5.9,0.914 | SkeletonRenderer rig=Village/propeller play=idle

# A captain who stands anywhere on the soil reaches its zone, and hoes; so does one on the road at its foot whose feet
# stand up to half a unit below the soil, 1.04 below the middle, as he is drawn on it from the belt up.
entity Home/build/farmland tag=Farmland | BoxCollider2D trigger size=2.5,1.95 offset=0,-0.275
  for n,y in 1,0.5 2,-0.16 3,-0.8
    Farmland_GrowingUp_$n at=0,$y inactive | YSortGroup | SpriteRenderer sprite=Village/wheat | Animator clips=Crop play=grow
  Soil | SpriteRenderer sprite=Village/farmland sortingLayer=SceneBottom order=-1

entity Home/build/bench tag=Carpenter | BoxCollider2D trigger size=1.8,0.9
  model at=0,0.02 | YSortGroup | SkeletonRenderer rig=Village/bench play=gzt_idle
  Canvas_ShowItem at=0.2,1.4
    TxtM_AddNum | WorldLabel text="+1" size=48 color=yellow outlineWidth=4 outlineColor=ink sortingLayer=SceneTop

# One chops who stands beside the trunk, in front of it, or behind it under the crown, where the tree hides him.
for name,reach,rise in pine,"2,2.2",0.3 birch,"2,2.2",0.3 oak,"3,2.2",0
  entity Home/tree/$name tag=Tree | YSortGroup | PolygonCollider2D trigger oval=$reach offset=0,$rise | Animator clips=Sapling play=grow
    model | SkeletonRenderer rig=Village/$name play=idle
    Stump | SpriteRenderer sprite=Village/stump sortingLayer=SceneBottom
