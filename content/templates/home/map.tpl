# The island. Its places agree with art/Island/ground.svg and data/home.data.

# Stops the character, and peasants walk round it at a little distance.
piece Obstacle w=1 h=1
  Wall at=0,${h/2} | BoxCollider2D size=$w,$h
  Hole at=0,${h/2} | BoxCollider2D trigger enabled=false size=${w+0.5},${h+0.4} | NavigationArea hole

piece RoundObstacle w=1 h=1
  Wall | PolygonCollider2D oval=$w,$h
  Hole | BoxCollider2D trigger enabled=false size=${w+0.4},${h+0.4} | NavigationArea hole

# It takes in the jetty, and leaves out the pond and its brook.
style Shore PolygonCollider2D hollow points=[-5.3,-11.7 -5.3,-14.3 -2.5,-14.3 -2.5,-11.7 1,-11.5 5,-11.4 9,-10.9 11.6,-9.6 12.2,-6 11.6,-2 \
  11.2,2.5 10.2,6 9.4,9.8 6.8,12.6 3,14 -2,14.8 -6,15 -10,14.8 -11.8,12.5 -12,8.5 -12.8,4 -13,-1 -12.9,-5.5 -12,-9 -9,-11.1 -8.1,-11.2 \
  -8.7,-9.6 -8.2,-8.8 -6.4,-8.8 -5.9,-9.6 -6.8,-11.4]

entity Home/Map/HomeScene
  Walkable | Shore | NavigationArea
  CameraBounds at=-0.5,-1 | BoxCollider2D trigger enabled=false size=33,44
  # Wood is paid where the guide's frame is drawn: a spot is its frame less the captain's half-width, which a captain who
  # stands anywhere in the frame reaches, but on the side of a pine, whose zone it keeps clear of: right of the mill's.
  # Below its foot it reaches on to a captain whose feet stand half a unit lower, behind the count of the wood paid, who
  # is drawn in the frame from the belt up. The pine and the birch below the lumberyard's stand far enough down for that.
  # The sawmill's reaches on down its way, to two units short of its middle where the task's way ends, and the mill's on
  # down toward the pines below it as far, so that a captain whom the way brings up from them stands below its foot
  # with his figure in the frame, and pays. The mill's lies on the road between the groves, so its way from above ends
  # with a word, and whoever walks that road with wood pays toward the mill, and once it stands toward its next level.
  LumberyardSpot tag=ArchitectureCollider at=1.55,1.65 | BoxCollider2D trigger size=3.07,2.4 offset=0,-0.175
  MillSpot tag=MillCollider at=1.77,-5.47 | BoxCollider2D trigger size=2.2,3.2 offset=-0.1,-0.525
  TimberMillSpot tag=TimberMillCollider at=-1.08,5.56 | BoxCollider2D trigger size=1.92,2.8 offset=0,-0.35
  Well: RoundObstacle at=-2.6,1.9 w=1.2 h=0.7 | YSortGroup | SpriteRenderer sprite=Village/well
  Campfire: RoundObstacle at=-7.2,1.1 w=1 h=0.6 | YSortGroup | SkeletonRenderer rig=Village/campfire play=idle
  Tent: RoundObstacle at=-6.9,2.7 w=2 h=0.7 | YSortGroup | SpriteRenderer sprite=Village/tent
  Spring: RoundObstacle at=8.4,5.2 w=1.9 h=1.1 | SpriteRenderer sprite=Village/spring sortingLayer=SceneBottom
  Steam tag=Ball at=8.4,5.4 | BoxCollider2D trigger size=2,2 offset=0,0.6 | SteamBallEnter
    Puffs | SkeletonRenderer rig=Village/steam play=animation sortingLayer=SceneTop
  Grid | GridPoints | FindPath
    for x in 1..9
      for y in 1..9
        $x-$y at=${2.8*x-14.3},${3*y-13.4} | MyPoint wall=${10*x+y in (11,21,91,13,33,63,73,35,45,47,57,96,97,98,19,79,89,99)}
  PathLine | LineRenderer material=Way width=0.6 sortingLayer=SceneBottom order=1 | DrawLine findPath=@Grid gridPoints=@Grid
    | LoopDrawLineMgr drawLine=@.

entity Home/Map/ground
  for column in 0..2
    for row in 0..2
      Tile_${column}_$row | SpriteRenderer sprite=Island/ground_${column}_$row sortingLayer=Ground

entity Home/Map/PolygonCollider_04
  Model
    PolygonCollider | Shore trigger enabled=false

entity Home/Map/ship | SkeletonRenderer rig=Village/ship play=idle sortingLayer=SceneBottom order=-1

entity Home/Map/waterfall | ParticleSystem loop prewarm rate=7 shape=Box box=0.7,0.1,0 sprites=[Village/puff] life=1.4,1.8 speed=0.6,1 angle=270 \
  gravity=0,-1.6,0 size=0.1,0.2 sizes=[0.8 1 2.4] lifeColors=[white/90 white/70 white/0] sortingLayer=Ground order=1

# Upright scenery in front of the captain is drawn faded while it covers him.
for name in bush berry_bush blossom rock fence lantern signpost cargo haystack mushrooms telescope
  entity Home/Map/$name | YSortGroup | SpriteRenderer sprite=Village/$name | SeeThrough

for name in flag laundry sheep
  entity Home/Map/$name | YSortGroup | SkeletonRenderer rig=Village/$name play=idle

entity Home/Map/islet | SpriteRenderer sprite=Village/islet sortingLayer=Background

for name in cloud_1 cloud_2
  entity Home/Map/$name | Animator clips=Drift play=drift
    Model | SpriteRenderer sprite=Village/$name sortingLayer=Background order=1

# A cloud that hangs over the island's edge.
entity Home/Map/mist tag=Cloud | BoxCollider2D trigger size=2,0.8 offset=0,-0.6 | Animator clips=Drift play=drift
  Model | SpriteRenderer sprite=Village/cloud_1 color=white/85 sortingLayer=SceneTop
