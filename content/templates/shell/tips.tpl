# A whole form: the box Rect_Box in the area Rect_Main. A tap anywhere else closes it.
piece Tip width=480 height=200 arrow=true
  self fill
  ModelBg: TouchArea | ModelComp modelClose
  Rect_Main fill
    Rect_Box: Panel look=tip pivot=top size=$width,$height
      if arrow
        Rect_Arrow top size=0
          Up at=0,3 size=40,24 scale=1,-1 | Icon sprite=Common/tip_tail
          Down at=0,3 size=40,24 inactive | Icon sprite=Common/tip_tail
      slot

form UICommon_GoodTipForm: Tip width=500 height=206
  bind Rect_Main Rect_Box Rect_Arrow GoodsItem_Info TxtM_Name TxtM_Count TxtM_Desc
  GoodsItem_Info: GoodsItem top-left at=20,-18 size=88
  TxtM_Name top-left at=122,-20 size=356,44 | Heading color=white align=Left
  TxtM_Count top-left at=122,-66 size=356,34 | Body size=24 align=Left
  TxtM_Desc fill=24,112,24,24 | Paragraph size=24 minSize=0

form UICommon_InfoTipForm: Tip
  bind Rect_Main Rect_Box Rect_Arrow TxtM_Title
  TxtM_Title fill=26,20,26,28 | Paragraph size=24 minSize=0 align=Left

# It hangs by the button that opened it.
form UICommon_TipForm: Tip width=460 arrow=false
  bind Rect_Main Rect_Box TxtM_Title
  ~ModelBg | Image color=night/45
  TxtM_Title fill=30,20,30,28 | Paragraph minSize=0 align=Left lineSpacing=1.1

# Opened by the offline rewards' help: the box stays within that panel, its items in one row if they fit.
form UICommon_PreviewRewardForm: Tip width=560 height=206 arrow=false
  bind Rect_Main Rect_Box TxtM_Title HGridV_Reward
  ~Rect_Main size=600,*
  TxtM_Title top at=0,-16 size=*-48,42 | Heading size=28
  HGridV_Reward fill=22,62,22,22 | RecyclingGrid spacing=10,10 align=Center
    BoxItem size=80 cell
      GoodsItem: GoodsItem fill

form UICommon_RewardForm
  bind VGridV_Reward
  ModelBg: Dim
  Light: Rays at=0,290 size=560 | Rotate duration=14
  # Solid across the screen, as wide as it must be for its soft ends to lie outside: nothing below shows through. The
  # form makes it as high as the rows that it holds, and stands the ribbon and the light on its top.
  Band at=0,20 size=*+1200,480 | Image sprite=Common/band color=night touch=false
  Title: Ribbon at=0,290 size=520,104 color=red key=Reward_Title
  # Each item with its name below it.
  VGridV_Reward at=0,10 size=680,380 | RecyclingGrid columns=5 spacing=20,6 padding=10,6,10,2
    GoodsItem: NamedGoodsItem cell
