# The home's forms.

# An amount over the world, with a plus that invites a tap.
piece HomeAmount icon=
  self: Counter size=170,64 icon=$icon | Image color=white | UIButtonSuper
  ~Label fill=44,0,48,0
  Plus right at=-8,0 size=36 | Icon sprite=Home/wt_btn_bg_3

# The stick looks for its canvas as it is made.
form UIHomeForm | Canvas
  bind Joystick_Main=Rect_JoyStick Rect_JoyStick Img_HomeInfo Btn_HomeLevel TxtM_HomeLevel=Btn_HomeLevel/Label Img_Tips
  bind Btn_HomeMine TxtM_HomeMineNum=Btn_HomeMine/Label Img_jia=Btn_HomeMine/Plus
  bind Btn_HomeWood TxtM_HomeWoodNum=Btn_HomeWood/Label Img_jiaTB=Btn_HomeWood/Plus
  bind Img_Touch:Image=Rect_JoyStick Img_DirBg=BackGround Img_Dot=Handle
  # A press anywhere brings the stick there; at rest it keeps out of sight, off the buildings and trees.
  Rect_JoyStick: Stick fill x=0 y=485 autoHide=true
  Img_HomeInfo top at=0,-130 size=520,70 | Image touch=false
    Btn_HomeLevel: RoundButton left glyph=up
      ~Icon inactive
      Label fill=0,0,0,6 | Outlined text=1
      Img_Tips top-right at=6,6 size=28 inactive | Icon sprite=Common/badge
    Btn_HomeMine: HomeAmount at=-30,0 icon=Home/wt_btn_1
    Btn_HomeWood: HomeAmount right icon=UIGoods/item_icon_20010

piece WorkPlace
  self size=112 | Image sprite=Common/panel_inset | UIButtonSuper

# A card has no band of its own for its output, which shows only while someone works: it stands on the line of the
# workers' name, which every card has.
form UIHome_RecruitmentForm: Popup title=Home_Workers width=690 height=840 tap=false
  bind VGridV_ScrollView Btn_Back=Btn_Close
  VGridV_ScrollView fill | RecyclingGrid columns=2 spacing=16 align=Center
    UIHome_WorkTypeItemForm cell size=290,340 | UIHome_WorkTypeItemForm
      bind Img_Bg TxtM_WorkType TxtM_WorkDes TxtM_Num Btn_PhotoBg Img_NpcPhoto Img_Tips
      bind Btn_LockBgOne Img_lock=Btn_LockBgOne/Lock Btn_LockBgTwo Btn_LockBgThree Img_Output TxtM_OotPutNum
      Img_Bg fill | Image sprite=Home/wt_bg_1
      TxtM_WorkType top at=0,-6 size=*-20,42 | Action key=home_work_name_1
      Btn_PhotoBg: WorkPlace top at=0,-68 size=120 | Image sprite=Common/panel_card
        Img_NpcPhoto at=0,4 size=100,88 | Icon sprite=Home/wt_btn_1
        # Inside the card's border, below the free place's mark.
        TxtM_Num bottom at=0,6 size=100,30 | Outlined size=24 text=2/3
        Img_Tips top-right at=10,10 size=32 | Icon sprite=Common/badge
      TxtM_WorkDes top-left at=14,-206 size=140,36 | Caption align=Left key=home_work_name_11
      Img_Output top-left at=156,-204 size=40 | Icon sprite=UIGoods/item_icon_20010
        TxtM_OotPutNum left at=42,0 size=80,40 | Body size=22 align=Left color=good text=60/min
      for name in One Two Three
        Btn_LockBg$name: WorkPlace bottom at=${index*86-86},18 size=76
          Lock size=33,39 | Icon sprite=Common/suo_2

form UIHome_AppointForm: Popup title=home_work_name_1 width=660 height=560 tap=false
  bind TxtM_Tittle=TxtM_Title Img_ShowIcon TxtM_OutPutNum HGridV_ScrollView TxtM_TittleManager=Crew/Label TxtM_ManagerNum
  bind Img_PhotoIcon Img_FramPhoto Btn_Back=Btn_Close
  Output: Panel top size=*,104
    Img_ShowIcon left at=18,2 size=80 | Icon sprite=UIGoods/item_icon_20010
    Caption left at=112,20 size=240,30 | Caption align=Left key=Home_Output
    TxtM_OutPutNum left at=112,-14 size=240,40 | Heading align=Left color=good text=60/min
    Img_FramPhoto right at=-14,2 size=84 | Image sprite=Common/panel_inset
      Img_PhotoIcon size=76 | Icon sprite=Home/wt_crew
      TxtM_ManagerNum bottom size=80,28 | Number
  Crew: Plaque top at=0,-120 key=home_work_name_11
  Places: Panel top at=0,-174 size=*,180 look=inset
    HGridV_ScrollView fill=12 | RecyclingGrid horizontal rows=1 spacing=16 align=Center
      AppointItem cell size=150 | AppointItem
        bind Img_Photo Btn_Photo TxtM_IsGovern
        Btn_Photo: WorkPlace fill | Image sprite=Common/panel_card
          Img_Photo at=0,8 size=98,92 | Icon sprite=Home/wt_btn_3
          TxtM_IsGovern bottom at=0,10 size=*-8,30 | Number key=Home_Deploying
  Hint bottom size=*,70 | Paragraph size=22 color=muted.dark align=Center key=Home_AssignHint

# A line of the building's form: a caption, and an amount with the children Icon and Label. The amount shows a dash
# until the form is given a building.
piece BuildInfoRow key= icon=
  self: Panel top size=*,92
  Caption left at=24,2 size=240,40 | Body align=Left key=$key
  Amount: Counter right at=-20,2 icon=$icon text=–

form UIHome_BuildInfoForm: Popup title=Home_BuildInfo width=600 height=430 close=false
  bind Rect_UpLevelPool Rect_FullOBtuPool Rect_ShowBuildInfoPool
  Rect_UpLevelPool: BuildInfoRow key=Home_UpgradeCost icon=UIGoods/item_icon_20010 | UIUpLevelOrCreate
    bind UIUpLevelOrCreate: Img_UpLevelImage=Amount/Icon TxtM_UpLevelNeedTxt=Amount/Label
  Rect_FullOBtuPool: BuildInfoRow at=0,-104 key=Home_Store icon=UIGoods/item_icon_20010 | UIFullOrButPao
    bind UIFullOrButPao: Img_ItemIcon=Amount/Icon TxtM_FullOrBut=Amount/Label
  Rect_ShowBuildInfoPool: BuildInfoRow at=0,-208 key=Home_Owned icon=UIGoods/item_icon_20010 | UIShowOwnItem
    bind UIShowOwnItem: Img_HasItemBg=Amount Img_HasItemIcon=Amount/Icon TxtM_HasItemNum=Amount/Label

# A list of recruits, which nothing shows.
template UI/UIForms/UIHome/UIHomeRecruitment size=600,800
  bind UIHomeRecruitment: VGridV_ScrollView Img_Back
  Img_Back fill | Image sprite=Common/panel
  VGridV_ScrollView fill=36 | RecyclingGrid cellSize=150,150
