# The ship, its turrets and the monsters. Their pictures lie flat, with +Z forward.

# What flies throws its shadow on the clouds far below.
piece FlightShadow width=1 length=1
  self at=0,-1.2,0 rotate=90,0,0 scale=$width,$length,1 | SpriteRenderer sprite=Ship/shadow sortingLayer=SceneBottom

piece ShipSail side=1 turn=Right
  self at=${side},-0.4,0 | SailFixRotate dir=$turn
  Lean | SailRotate
    Push | SailOffset | SailMoveAni
      model scale=$side,1,1 | SkeletonRenderer rig=Ship/sail play=idle sortingLayer=Role order=-1

# The ship is shown smaller than it is drawn, so that it does not cover those whom it fights.
let ship=0.76

entity Ship/1001 layer=Role | YSortGroup | Body3D | SphereCollider radius=1.1
  shadow1: FlightShadow width=${2.6*ship} length=${4.4*ship}
  model rotate=90,0,0 scale=$ship | SkeletonRenderer rig=Ship/hull play=idle sortingLayer=Role | PosCtrl
    SailLeft: ShipSail side=-1 turn=Left
    SailRight: ShipSail side=1 turn=Right
  Wake at=0,0,${-2.6*ship} | MoveWatch
    Puffs rotate=90,0,0 | ParticleSystem loop rate=14 world sprites=[Ship/puff] radius=0.4 life=0.7,1.1 speed=0,0.3 \
                            size=0.5,0.8 sizes=[0.7 1.5] lifeColors=[white/60 white/0] sortingLayer=Role order=-2
  smoke_effect inactive rotate=90,0,0 | ParticleSystem loop rate=12 world sprites=[Ship/puff] radius=0.7 life=0.8,1.3 \
                            speed=0.2,0.8 size=0.7,1.1 sizes=[0.6 1.6] lifeColors=[orange/80 night/60 night/0] sortingLayer=RoleTop
  hit
  bullet at=0,0,${2.4*ship}
  # The middle of its health gauge, ahead of its bow or as far behind its stern, away from the monsters about it: at
  # the camps the ship faces those that it fights, and in a boss fight the boss keeps behind it.
  blood at=0,0,${4*ship} | GaugeSide
  for number,x,z in 0,0,1.52 1001,-1.38,0.56 1002,1.38,0.56
    slot_$number at=${x*ship},0,${z*ship} scale=0.9 | TurretFix

for id in 30100 10200 10201 10300 10400 10500 10600 10700 10800
  entity Turret/$id
    model rotate=90,0,0 | SkeletonRenderer rig=Ship/turret_$id sortingLayer=Role | Animator | AnimatorPlayer
    muzzle at=0,0,0.85

# `yaw` turns a picture to face forward. Those that stay upright do not turn at all (Monster_Shape.AllowRotate).
for id,radius,reach,yaw in 1001,0.8,0,0 1002,0.8,1.2,180 1101,1.1,1.5,180 1201,2.2,0,0 1211,2.2,0,0 1221,2.2,0,0 \
                           1231,2.2,0,0 2001,0.7,0.5,180 2002,0.9,0,0 2101,1.2,1.5,180 2201,2.2,0.6,180 2211,2.2,0.6,180 \
                           2221,2.2,0.6,180 2231,2.2,0.6,180 3001,0.8,0,0 3101,1.2,1.2,180 3201,2,3,180 3211,2,3,180 \
                           3221,2,3,180 3231,2,3,180
  entity Monster/$id layer=Role | YSortGroup | SphereCollider radius=$radius
    shadow: FlightShadow width=${radius*2} length=${radius*2}
    model rotate=90,$yaw,0 | SkeletonRenderer rig=Monster/$id sortingLayer=Role | Animator | AnimatorPlayer
    hit
    muzzle at=0,0,$reach

for id in 1201 1211 1221 1231 2201 2211 2221 2231 3201 3211 3221 3231
  entity MonsterUI/$id size=320 | SkeletonGraphic rig=Monster/$id play=idle touch=false
