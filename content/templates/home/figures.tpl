# Those who walk the home, what they carry, and what shows them the way.

# A count above a head.
piece CarriedCount
  self at=0,2.15 inactive
  Back | SpriteRenderer sprite=Village/badge sortingLayer=SceneTop
  Icon at=-0.24,0 rotate=25 scale=0.62 | SpriteRenderer sprite=Village/log sortingLayer=SceneTop order=1
  TxtM_Num at=0.22,0 | WorldLabel text=0 size=30 outlineWidth=2.5 outlineColor=ink sortingLayer=SceneTop order=2

piece ChatDot
  self at=0,1.85 inactive | SpriteRenderer sprite=Village/chat sortingLayer=SceneTop

entity Player/1000 | YSortGroup | Body2D radius=0.3 | NavigationAgent speed=3 reach=4
  | LineRenderer material=Way width=0.8 sortingLayer=SceneBottom order=1 | GuideLineController
  NeedReverse
    # In front of the logs in the bag, whose orders are 1 and 2.
    model | SkeletonRenderer rig=Village/captain play=idle order=3
      Follower | BoneFollower bone=bag
        Bag at=-0.04,0.05 scale=0.4,0.34 | SpriteRenderer sprite=Village/pack_frame
  ChatDot: ChatDot
  Canvas_ShowItem: CarriedCount | Canvas_ShowItem image=@Icon numTxt=@TxtM_Num

# Old Gale, who wakes the captain and stays beside the captain until the first voyage: drawn as when he speaks.
entity Player/3001 | YSortGroup
  NeedReverse
    model | SkeletonRenderer rig=Village/gale play=idle
  ChatDot: ChatDot

for name,who in NPC1,man NPC2,woman
  entity Home/NPC/$name | YSortGroup | NavigationAgent speed=1.8 reach=1
    model scale=0.92 | SkeletonRenderer rig=Village/$who play=idle
    Canvas_ShowItem: CarriedCount at=0,1.95

entity Player/Frame01 | BoxCollider2D trigger
  Frame | SpriteRenderer sprite=Village/frame size=2,2 sortingLayer=SceneBottom order=2 | Animator clips=GuideFrame play=breathe
  ArrowTf | Animator clips=GuideArrow play=Anim_arrow
    # Under the count of wood of the character who stands on the spot.
    Arrow at=0,0.3 | SpriteRenderer sprite=Village/arrow sortingLayer=SceneTop order=-1
  # Below the frame: the wood paid toward the building, of what it costs.
  Payment inactive
    Back | SpriteRenderer sprite=Village/badge size=1.6,0.46 sortingLayer=SceneTop
    Icon at=-0.52,0 rotate=25 scale=0.62 | SpriteRenderer sprite=Village/log sortingLayer=SceneTop order=1
    TxtM_Paid at=0.16,0 | WorldLabel text=0/0 size=30 outlineWidth=2.5 outlineColor=ink sortingLayer=SceneTop order=2

entity BagItem/BagItem_02 | SpriteRenderer sprite=Village/stacked_log
for name,sprite in WoodFly,log Bread,big_loaf WoodPlank,plank
  entity BagItem/$name | SpriteRenderer sprite=Village/$sprite sortingLayer=SceneTop

# The first system's duration is the time that building takes; the others mark its end.
piece BuildingWork y=0 width=2.4 height=1.1 rate=30 time=1.6
  Dust at=0,$y | ParticleSystem duration=$time rate=$rate shape=Box box=$width,$height,0 sprites=[Village/puff] life=0.5,0.8 speed=0.2,0.8 \
                 size=0.7,1.2 sizes=[0.3 1 1.1 0] startColors=[white cream] sortingLayer=SceneTop
  Splinters at=0,$y | ParticleSystem duration=$time rate=7 radius=0.6 sprites=[Village/plank Village/log] life=0.7 speed=3,4.5 angle=50,130 \
                 gravity=0,-10,0 size=0.5 spin=-400,400 lifeColors=[white white white/0] sortingLayer=SceneTop order=1
  Stars at=0,${y+0.4} | ParticleSystem delay=$time duration=0.1 burst=22 radius=0.6 sprites=[Village/spark] life=0.6,1 speed=2,4.5 drag=2.5 \
                 size=0.3,0.6 sizes=[1 1 0] startColors=[yellow white] sortingLayer=SceneTop order=2

# From the frame where the wood was paid, which lies below and beside the point of the building, up over the plot.
entity Effect/home/Effect_repairCom: BuildingWork y=-0.2 height=2.2 rate=50
entity Effect/home/Effect_repairFurnace: BuildingWork y=3.4 width=1.5
