# The supply boxes: the second page of the ship tab, their levels, and the reveal.

piece BoxCell
  self: Panel size=150,118 | UISuppliesBox_BoxCell
  bind UISuppliesBox_BoxCell: Btn_Use TxtM_Count Img_Light Btn_Unlock
  Btn_Use at=0,12 size=84 | Image sprite=SuppliesBox/wzx_wzx_1 keepAspect | UIButtonSuper disabledColor=white
  TxtM_Count bottom at=0,6 size=*-16,28 | Outlined text=X120
  Img_Light: Selection
  Btn_Unlock: Locked inactive | Image touch | UIButtonSuper scaleAction=false

# Opens boxes that the player owns, as many as it says of those it counts. `n` tells the two layouts apart.
piece OpenButton n=1
  self size=300,104 | Image sprite=Common/btn_orange | UIButtonSuper
  Rect_Count$n fill=10,4,10,14
    TxtM_OpenNum$n top size=*,46 | Action text="Open x10"
    Owned bottom at=0,2 size=*,40 | HorizontalLayoutGroup spacing=6 align=Center
      Yours size=60,36 | Outlined size=24 key=SuppliesBox_OfYours | SizeFitter width
      Img_Item$n size=38 | Icon sprite=SuppliesBox/wzx_wzx_1
      TxtM_Own$n size=60,36 | Outlined align=Left text=120 | SizeFitter width
  TxtM_Empty$n fill=14,4,14,14 inactive | Action

# The page stands as low as the ship's, below the task bar and the buttons beside it and with the same size, so that the
# battle keeps the same strip above it on every screen, and the task bar and the buttons in the top corners show whole.
form UISuppliesBox_MainForm
  bind Rect_ItemNum Rect_Box Rect_Update Btn_Left Btn_Right Btn_Info Img_Exp=Bar/Fill TxtM_Exp=Bar/Label TxtM_Level Btn_LevelInfo \
       Rect_BoxPanel
  Main: Window at=0,-305 size=750,584 ribbon=none close=false
    Rect_ItemNum size=0
    # The box level's bar lies below the buttons that raise it, clear of the words about it, which stand over the
    # middle of the screen and so over the page's top on the usual screen.
    Rect_Update: Panel top at=0,-302 size=*,68
      Medal left at=12,2 size=56 | Image sprite=Common/round_blue touch=false
        TxtM_Level fill=0,0,0,4 | Outlined text=15
      Bar: Bar at=0,2 size=470,30 color=blue
      Btn_LevelInfo: RoundButton right at=-10,2 size=58 glyph=search
    Rect_Box top size=*,296 | UISuppliesBox_OpenBox
      bind UISuppliesBox_OpenBox: Img_Box Btn_Open1 Rect_Count1 TxtM_Own1 Img_Item1 TxtM_OpenNum1 TxtM_Empty1 Btn_Open2 Rect_Count2 \
           TxtM_Own2 Img_Item2 TxtM_OpenNum2 TxtM_Empty2 Btn_Ad TxtM_AdUses TxtM_AdNum TxtM_Name
      Stage top size=*,186 | Image sprite=Common/rounded color=navy borderScale=1.2 touch=false
        Light: Rays at=0,-20 size=260 color=sky | Rotate duration=24
        Img_Box at=0,-22 size=180,136 | Icon sprite=SuppliesBox/wzx_wzx_1
        TxtM_Name top at=0,-4 size=420,46 | Title text="Cannon Box"
      # Opens as many more, free, without spending the player's own: so many times a day.
      Btn_Ad bottom at=-165,0 size=300,104 | Image sprite=Common/btn_purple | UIButtonSuper
        Line top at=0,-4 size=*-20,46 | HorizontalLayoutGroup spacing=8 align=Center
          TxtM_AdNum size=100,46 | Action text="Open x10" | SizeFitter width
          Free size=80,46 | Action key=SuppliesBox_Free | SizeFitter width
        TxtM_AdUses bottom at=0,16 size=*-24,34 | Outlined size=24 text="2/2 left today"
      Btn_Open1: OpenButton bottom at=165,0
      Btn_Open2: OpenButton n=2 bottom at=0,0 inactive
    Btn_Left: RoundButton top-left at=16,-60 size=72 color=yellow glyph=left
    Btn_Right: RoundButton top-right at=-16,-60 size=72 color=yellow glyph=right
    Btn_Info: RoundButton top-right at=-8,-6 size=58 glyph=help
    Rect_BoxPanel: Panel look=inset bottom size=*,130
      for i,kind in 0,Hero 1,Home 2,Side
        Box$i: BoxCell at=${(i-1)*190},0
          Dot: Badge path=Main.SideCannon.BattleBox.$kind

piece BoxYield x=0 name=Current color=text
  self left at=$x,0 size=170,56
  Img_$name left size=52 | Icon sprite=Common/icon_coin
  TxtM_$name fill=58,0,0,0 | Body align=Left color=$color text=1500

form UISuppliesBox_SetUpLevel: Popup ribbon=yellow height=1040 hint=above
  bind TxtM_Title Rect_Odds VGridV_Odds Rect_Yield VGridV_Yield TxtM_Current TxtM_Next TxtM_Max TxtM_Missing Img_Exp=Bar/Fill \
       TxtM_Exp=Bar/Label Rect_Select Btn_Odds Img_Red Btn_Yield Btn_Close
  Bar: Bar top at=0,-6 size=*-20,32 color=blue
  TxtM_Missing top at=0,-44 size=*,36 | Body size=24 text="1200 more experience to the next level"
  TxtM_Current top at=40,-88 size=180,36 | Heading size=24 text="Now: Lv.14"
  TxtM_Next top at=206,-88 size=160,36 | Heading size=24 color=good text="Next: Lv.15"
  TxtM_Max top at=120,-88 size=200,36 inactive | Heading
  Rect_Odds: Panel look=inset fill=0,128,0,92
    VGridV_Odds fill=0,4 | RecyclingGrid columns=1 spacing=0,6 padding=10 align=Top
      UISuppliesBox_LevelCell cell size=564,61 | UISuppliesBox_LevelCell
        bind Rect_Game TxtM_Name Img_Quality TxtM_Next Img_Bg TxtM_Current TxtM_Max
        Rect_Game fill
          Img_Bg: Panel fill | Image borderScale=0.7
          Img_Quality left at=8,3 size=56,40 | Image sprite=CommonFrame/icon_pzt_3 borderScale=0.7
          TxtM_Name left at=76,3 size=180,44 | Body align=Left color=white text=Legendary
          TxtM_Current at=40,3 size=150,44 | Body text=15.000%
          TxtM_Next at=206,3 size=150,44 | Body color=good text=16.500%
          TxtM_Max at=120,3 size=200,44 inactive | Body
  Rect_Yield: Panel look=inset fill=0,128,0,92 inactive
    VGridV_Yield fill=0,4 | RecyclingGrid columns=1 spacing=0,12 padding=12 align=Top
      UISuppliesBox_LevelShouYiCell: Panel cell size=564,210 | UISuppliesBox_LevelShouYiCell
        bind Img_Box Rect_Current Img_Current TxtM_Current Rect_Next Img_Next TxtM_Next Rect_Desc Btn_Desc TxtM_Desc
        Img_Box top-left at=30,-18 size=96 | Icon sprite=SuppliesBox/wzx_wzx_1
        # What the amounts are: the kind's item that comes with each box, at this level and the next.
        Caption top-right at=0,-10 size=330,30 | Body size=22 align=Left color=muted.dark key=battle_box_yield_each
        Amounts top-right at=0,-42 size=330,60
          Rect_Current: BoxYield
          Rect_Next: BoxYield x=170 name=Next color=good
        Rect_Desc bottom at=0,18 size=*-32,68 | Image sprite=Common/panel_dark
          TxtM_Desc fill=18,0,76,0 | Outlined size=24 align=Left text="May hold up to Legendary prizes"
          Btn_Desc: RoundButton right size=68 glyph=search
  Tabs bottom size=*,84
    Btn_Odds: TabButton at=-140,4 size=260,72 key=battle_box_text_005
      Img_Red top-right size=32 inactive | Icon sprite=Common/badge
    Btn_Yield: TabButton at=140,4 size=260,72 key=battle_box_text_001
    Rect_Select at=-140,-40 size=110,8 | Image sprite=Common/rounded color=orange borderScale=0.2 touch=false

form UISuppliesBox_LuckyForm | UISuppliesBox_LuckyForm openPlayTime=120
  bind Btn_Close Rect_Game VGridV_Reward TxtM_Title TxtM_Hint Skel_Box
  Btn_Close fill | Image color=night/88 | UIButtonSuper scaleAction=false pressedColor=white
  # The rewards lie on a dark band of their own, as high as their rows and two rows at most (more scroll), with their
  # title just above them and clear of the box level's bar on the page behind, which keeps to the foot of a tall screen
  # as they do. The band shows with the title, once the box has opened.
  Rect_Game bottom size=*,1334
    Band at=0,30 size=*+200,430 | Image sprite=Common/band color=night/70 touch=false
    TxtM_Title at=0,182 size=700,80 | Display key=Reward_Title
    # Each reward with its name below it, which the finger takes too: the tip that a tap opens hangs below the names.
    VGridV_Reward at=0,-10 size=680,264 | RecyclingGrid columns=5 spacing=20,6 padding=10,6,10,2 align=Center
      BattleBoxGoodsItem cell size=112,150 | Image color=white/0 | UIButtonSuper graphic=@Img_Quality | BattleBoxGoodsItem
        bind BattleBoxGoodsItem: Btn_Item=. Img_Quatity=Cell/Img_Quality Img_Icon=Cell/Img_Icon TxtM_Count=Cell/TxtM_Count \
             TxtM_Dec=Cell/TxtM_Dec
        Cell: ItemCell top icon=Common/icon_coin count=1200
          TxtM_Dec bottom at=0,7 size=*,28 inactive | Number
        Name bottom size=116,30 | Outlined size=22 minSize=14 text=Coins
  Skel_Box at=0,-110 size=0 scale=1.3 | SkeletonGraphic rig=SuppliesBox/chest loop=false unscaled touch=false
  # As the dimmed forms have it, on a band of its own at the top of the screen, over none of the main screen's buttons.
  # The band and the words that show lie within the bound label, so that they hide with it while the box opens.
  TxtM_Hint top at=0,-110 size=360,48 | Body color=white/0 key=Common_TapToClose
    Band fill | Image sprite=Common/rounded color=night/88 touch=false
      Label fill=12,0,12,0 | Body color=cream key=Common_TapToClose
