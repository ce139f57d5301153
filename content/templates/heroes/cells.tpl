# The small views that the heroes' forms share.

# One star of a row of five; the lit star lies over its unlit place.
piece StarCell
  self size=40 | Image sprite=Partner/HeroStar1 keepAspect touch=false | UIPartnerUnfold_StarCellBig
  bind UIPartnerUnfold_StarCellBig: Img_Star
  Img_Star fill | Icon sprite=Partner/HeroStar2

# A row of five stars that a list of its own fills.
piece StarGrid px=40
  self size=${5*px},$px | RecyclingGrid horizontal rows=1 spacing=0 align=Center
  UIPartnerUnfold_StarCellBig: StarCell cell size=$px

# Five stars that are fixed children.
piece StarRow px=40
  self size=${5*px},$px | HorizontalLayoutGroup spacing=0
  for i in 1..5
    Star$i: StarCell size=$px

# A hero's face in the frame of its quality.
piece HeroFace frame=Img_Quality
  $frame fill | Image sprite=CommonFrame/icon_pzk_std_5
  Img_Icon fill=8 | Icon sprite=HeroIcon/6005

# The level-up button of a hero: the step that it buys and its cost, or the breakthrough.
piece SetUpButton
  self size=250,104 | UIPartner_SetUpButton
  bind UIPartner_SetUpButton: Btn_SetUp TxtM_Caption TxtM_Max Img_Material TxtM_Cost
  Btn_SetUp: Button fill color=green
    ~Label name=TxtM_Caption fill=10,8,10,50 | Action size=26 text="Level up +10"
    Img_Material bottom-left at=44,16 size=40 | Icon sprite=UIGoods/item_icon_20009
    TxtM_Cost bottom-left at=88,16 size=130,38 | Outlined align=Left text=1500.5K
    TxtM_Max fill=10,4,10,14 inactive | Action key=Hero_TopLevel

# A skill of a hero, or the lock of one still to come.
piece SkillCell
  self size=96 | UIPartner_SkillCell
  bind UIPartner_SkillCell: Btn_Skill Img_Icon Btn_Lock
  Btn_Skill fill | Image sprite=Common/round_wood | UIButtonSuper
    Img_Icon fill=6 | Icon sprite=SkillIcon/skill_6005
  Btn_Lock fill inactive | Image sprite=Common/round_wood color=stone | UIButtonSuper
    Padlock size=40,46 | Icon sprite=Common/suo_2

# A hero's card in the overview and the dialogs.
piece HeroCard
  self size=168,236 | UIPartner_OverViewItem
  bind UIPartner_OverViewItem: Img_Quality Img_Icon Rect_Star HGridV_Star TxtM_Level Img_HeCheng Img_Splinter Img_Shard \
       Btn_Info TxtM_Shard Img_Battle TxtM_Name Btn_Replace Btn_Merge Img_Red:RectNode
  Btn_Info top size=152 | Image color=white/0 | UIButtonSuper scaleAction=false disabledColor=white
    Face: HeroFace fill
    TxtM_Level bottom-left at=10,8 size=110,30 | Number align=Left text="Lv.100"
    Img_Splinter fill=8 inactive | Image sprite=Common/rounded color=night/45 borderScale=0.8 touch=false
    Img_Shard size=64 inactive | Icon sprite=Partner/card_crest
    Img_Battle top-left at=-4,4 size=56 | Icon sprite=Common/icon_attack
    Img_Red: Badge inactive
  Rect_Star bottom at=0,44 size=160,32
    HGridV_Star: StarGrid px=32
  TxtM_Shard bottom at=0,46 size=150,32 inactive | Number size=24 text=15/15
  TxtM_Name bottom size=*+8,40 | Caption size=24 color=text text=Marlow
  Img_HeCheng top size=152 inactive | Image sprite=Common/selected touch=false
  Btn_Merge: SmallButton top at=0,-44 size=148,64 color=orange key=Hero_Merge inactive
  # Below the face and its level, which are what the player chooses by, over the stars.
  Btn_Replace: SmallButton bottom at=0,36 size=148,48 color=green key=Hero_Replace inactive

# The stars before a star-up and after it.
piece UpStarItem
  self size=460,64 | UIPartner_UpStarItem
  bind UIPartner_UpStarItem: Rect_Old Rect_New
  Rect_Old: StarRow left
  Arrow size=40 | Icon sprite=Common/icon_next
  Rect_New: StarRow right
