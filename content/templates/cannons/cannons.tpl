# The ship tab of the main screen, and the side cannons' forms.

form UISideCannon_UnfoldForm
  bind Trans_Content:RectNode Rect_Select Btn_Daily Btn_Pata
  Trans_Content bottom pivot=0.5,0.5 at=0,334 size=750,0
  Tabs bottom size=*+20,100 at=0,-10 | Image sprite=Common/panel_wood
    Btn_Daily: TabButton at=-150,0 size=280,72 key=Ship_Tab_Ship
      Dot: Badge path=Main.SideCannon.Total
    Btn_Pata: TabButton at=150,0 size=280,72 key=Ship_Tab_Boxes
      Dot: Badge path=Main.SideCannon.BattleBox
    Rect_Select size=280,0
      Mark at=0,-44 size=120,8 | Image sprite=Common/rounded color=yellow borderScale=0.2 touch=false

# The pages of the ship tab hang from a point that slides up by 100 as they appear. The ship's page stands as low as
# the heroes' page, below the task bar and the buttons beside it, which leaves the battle above it a taller strip.
form UISideCannon_MainForm
  bind Btn_UP Btn_SideCannon Btn_Evolve Btn_ViewAttri Img_Arrow TxtM_Num Rect_InitSideCannonPanel Rect_IntensifierPanel \
       Btn_LinShi1 Btn_LinShi2 Btn_LinShi3
  Main: Window at=0,-76 size=750,584 ribbon=none close=false
    Dock top-left size=330,232 | Image sprite=Common/rounded color=sky borderScale=1.2 touch=false
      Ship at=0,12 size=240,216 | Icon sprite=Launcher/title_ship
      Power: Counter bottom at=-22,8 size=220,46 icon=Common/icon_power text=123.5K
        ~Label name=TxtM_Num
      Btn_ViewAttri: RoundButton bottom-right at=-4,2 size=64 glyph=search
      Img_Arrow size=30 inactive | Icon sprite=Common/jt2
    Cannons: Panel look=inset top-right size=338,232
      Title: Plaque top at=0,-22 size=260,44 key=Cannon_Kind_Cannons
      Rect_InitSideCannonPanel: CannonSlots top at=0,-88
    Intensifiers: Panel look=inset top at=0,-252 size=*,146
      Title: Plaque top at=0,16 key=Cannon_Kind_Intensifiers
      Rect_IntensifierPanel: CannonSlots count=4 top at=0,-28
    for i,icon in 1,icon_gear 2,icon_defense 3,icon_speed
      Btn_LinShi$i bottom-left at=${(i-1)*92},8 size=84 | Image sprite=Common/round_wood | UIButtonSuper
        Icon size=44 at=0,2 | Icon sprite=Common/$icon color=white/55
        Padlock bottom-right at=2,-2 size=30,34 | Icon sprite=Common/suo_2
    Btn_SideCannon: Button bottom-right at=0,6 size=320,88 color=orange key=Cannon_Title
      Dot: Badge path=Main.SideCannon.Total
    Btn_UP: Button inactive
    Btn_Evolve: Button inactive

form UISideCannon_OverviewForm
  bind Trans_Content Rect_MainBg VGridV_SideCannonItems Btn_OneBattle Btn_OneUpSet TGroupE_Main Rect_Bottom Btn_Back \
       Btn_ResLibrary Rect_Select Btn_Daily Btn_Pata Rect_Top TxtM_TotalAttributes Btn_Scheme Btn_TopInfo Rect_Init \
       Rect_InitSideCannonPanel Btn_Type Rect_Par Rect_IntensifierPanel
  ModelBg: Dim tap=false shade=92
  Frame: Window size=750,*-150 at=0,21 title=Cannon_Title ribbon=red close=false
    Trans_Content fill
    Rect_MainBg fill=0,362,0,0
      TGroupE_Main top size=*,64 | UIToggleGroupExtension
        for name,key in All,Cannon_Kind_All Cannons,Cannon_Kind_Cannons Intensifiers,Cannon_Kind_Intensifiers
          $name: TabFaces at=${(index-1)*224},0 size=216,64 key=$key | UIToggleExtension group=@.. \
                 | UIToggleInfo normalT=@Normal selectedT=@Selected
      List: Panel look=inset fill=0,68,0,92
        VGridV_SideCannonItems fill=0,4 | RecyclingGrid columns=4 spacing=2,4 padding=6 align=Top
          UISideCannon_OverviewCell: CannonCell cell
      Btn_OneUpSet: Button bottom at=-165,0 size=300,84 key=Cannon_UpgradeAll
      Btn_OneBattle: Button bottom at=165,0 size=300,84 color=blue key=Cannon_MountBest
  Rect_Bottom bottom size=*+20,112 at=0,-10 | Image sprite=Common/panel_wood
    Btn_Back: RoundButton at=-318,4 size=80 color=red glyph=back
    Btn_Daily: TabButton at=-130,4 size=240,72 key=Cannon_Kind_Cannons
    Btn_Pata: TabButton at=122,4 size=240,72 key=Cannon_Tab_Sets
    Btn_ResLibrary at=312,4 size=88 | Image sprite=SuppliesBox/wzx_wzx_3 keepAspect | UIButtonSuper
    Rect_Select size=240,0
      Mark at=0,-48 size=110,8 | Image sprite=Common/rounded color=yellow borderScale=0.2 touch=false
  # Last, so that the mask of replace mode covers all but the slots that were raised to Rect_Par.
  Rect_Top fill
    Slots: Panel look=inset top at=0,-128 size=678,352
      Bonus: Panel top-right at=-12,-14 size=316,76
        Caption fill=14,4,120,10 | Body size=24 align=Left key=Cannon_OwnedBonus
        TxtM_TotalAttributes fill=196,4,14,10 | Heading align=Right color=good text=120.5%
      Btn_Scheme: SmallButton top-right at=-12,-98 size=316,68 color=purple key=Cannon_Schemes
      Btn_TopInfo: RoundButton inactive
    Rect_Init top at=0,-136 size=664,340
      Rect_InitSideCannonPanel: CannonSlots top-left
      Rect_IntensifierPanel: CannonSlots count=4 bottom-left at=0,8
    Btn_Type fill inactive | Image color=night/72 | UIButtonSuper scaleAction=false pressedColor=white
      Hint top at=0,-500 size=680,50 | Action key=Cannon_ChooseSlot
    Rect_Par top at=0,-136 size=664,340

form UISideCannon_GraphForm
  bind Btn_Info VGridV_GraphCell
  Heading top-left at=8,-8 size=*-100,52 | Body align=Left key=Cannon_Sets_Hint
  Btn_Info: RoundButton top-right glyph=help
  List: Panel look=inset fill=0,76,0,0
    VGridV_GraphCell fill=0,4 | RecyclingGrid columns=1 spacing=0,10 padding=8 align=Top
      UISideCannon_GraphCell: Panel cell size=656,236 | UISideCannon_GraphCell
        bind TxtM_Decs TxtM_CurrentProperties TxtM_EnhancedBonuses Btn_Up Img_Attri HGridV_CommonItem Img_Mask
        Img_Mask fill | Image sprite=Common/panel_card_gray touch=false
        TxtM_Decs top-left at=20,-10 size=*-40,40 | Heading align=Left text="Powder Monkeys Lv.10"
        TxtM_CurrentProperties top-left at=20,-50 size=380,36 | Body align=Left text="Attack +1200"
        Next top-right at=-24,-50 size=200,36
          Img_Attri left size=30 | Icon sprite=Common/jt2
          TxtM_EnhancedBonuses fill=38,0,0,0 | Body align=Left color=good text=1400
        HGridV_CommonItem bottom-left at=10,14 size=450,132 | RecyclingGrid horizontal rows=1 spacing=-22,0
          UISideCannon_GraphCellBig: CannonFace frame=Img_Qua cell size=132 | UISideCannon_GraphCellBig
            bind Img_Qua Img_Icon Img_Info Img_InfoJue TxtM_Lv
            TxtM_Lv bottom at=0,6 size=*-10,36 | Number size=28 text=10/10
        Btn_Up: SmallButton bottom-right at=-18,44 color=green key=Cannon_Upgrade

form UISideCannon_InfoForm: Popup title=Cannon_Details ribbon=red height=800
  bind TxtM_Name Rect_Type TxtM_coefficient TxtM_Attackspeed TxtM_MiaoShu VGridV_AttributeItemsList Rect_GamePanel Btn_Equip \
       TxtM_EquipBy Rect_ItemPanel Btn_Enhancement TxtM_Enhancement Img_ItemQuatity Img_ItemIcon TxtM_ItemNum Img_Red \
       Rect_Luak Btn_Close
  Head top size=*,148
    View: CannonView left at=12,0
    TxtM_Name left at=168,44 size=416,44 | Heading align=Left color=white text="[Legendary]Dragon's Breath"
    Rect_Type left at=168,-24 size=416,76
      for name,key,y in coefficient,Cannon_Damage,19 Attackspeed,Cannon_Rate,-19
        Label$name left at=0,$y size=290,36 | Body align=Left color=muted.dark key=$key
        TxtM_$name right at=-8,$y size=110,36 | Body align=Right text=1.25
  TxtM_MiaoShu top at=0,-156 size=*-16,92 | Paragraph size=24 text="Lobs a keg of powder that bursts among the enemy."
  Lines: Panel look=inset top at=0,-254 size=*,232
    LevelItem: AttributeItem top at=0,-12 size=564,48
    VGridV_AttributeItemsList fill=12,66,12,8 | RecyclingGrid columns=1 spacing=0,6
      UIPartner_AttributeItem: AttributeItem cell size=564,48
  Rect_GamePanel bottom size=*,180
    Rect_ItemPanel top at=150,-8 size=220,64
      Img_ItemQuatity left at=24,0 size=64 | Image sprite=Common/k4 borderScale=0.6
        Img_ItemIcon fill=6 | Icon sprite=UIGoods/item_icon_81004
      TxtM_ItemNum fill=100,0,0,0 | Body align=Left size=28 text=120/200
    Btn_Equip: Button bottom at=-150,8 size=260,84 color=blue
      ~Label name=TxtM_EquipBy
    Btn_Enhancement: Button bottom at=150,8 size=260,84 key=Cannon_Upgrade
      ~Label name=TxtM_Enhancement
      Img_Red top-right at=8,8 size=32 | Icon sprite=Common/badge
  Rect_Luak bottom at=0,30 size=*,120 inactive
    Padlock top size=52,58 | Icon sprite=Common/suo_2
    Hint bottom size=*,50 | Body key=Cannon_NotOwned

form UISideCannon_SynthesizedForm: Popup title=Cannon_Merge ribbon=red height=960 hint=above
  bind TxtM_Name TxtM_AttributeZong VGridV_SideCannonItems TxtM_ItemNum Img_ItemQuatity Img_ItemIcon Rect_Game Btn_Synthesi \
       Btn_Add Btn_AddMax Btn_Cut Btn_CutMin Btn_InputF TxtM_CountNum Rect_GameText Btn_Close
  View: CannonView top-left at=12,-8
  TxtM_Name top-left at=168,-16 size=400,44 | Heading align=Left text="Cannon Parts"
  TxtM_AttributeZong top-left at=168,-64 size=410,70 | Paragraph size=24 key=Cannon_Merge_Hint
  List: Panel look=inset top at=0,-156 size=*,340
    VGridV_SideCannonItems fill=0,4 | RecyclingGrid columns=3 spacing=16,4 padding=10 align=Top
      UISideCannon_SynthesizedCell cell size=170,152 | UISideCannon_SynthesizedCell
        bind Img_Quitity Img_Icon TxtM_Level Img_Info TxtM_Info Img_InfoJue TxtM_Name Img_Sel Btn_Sel
        Face: CannonFace frame=Img_Quitity top at=0,-8 size=112
          TxtM_Level fill inactive | Number
          Img_Sel: Selection
          Btn_Sel: TouchArea
        TxtM_Name bottom size=*+6,30 | Caption color=text minSize=17 text=Blunderbuss
  Cost top at=0,-508 size=240,64
    Img_ItemQuatity left size=64 | Image sprite=Common/k2 borderScale=0.6
      Img_ItemIcon fill=6 | Icon sprite=Common/icon_gear
    TxtM_ItemNum fill=76,0,-60,0 | Body align=Left size=28 text=1200/2000
  # Between the cost and the stepper, what the state of the parts says: nothing when they are enough.
  Rect_Game bottom at=0,192 size=*,60
  Rect_GameText bottom at=0,192 size=*,60 inactive | Body color=bad key=Side_Cannon_Text10026
  # Shown in both states: with too few parts the count can still be lowered, and the merge says why it cannot be made.
  Stepper bottom size=*,186
    Btn_InputF top size=160,68 | Image sprite=Common/input | UIButtonSuper scaleAction=false
      TxtM_CountNum fill=8 | Heading text=12
    for name,x,glyph in CutMin,-210,first Cut,-128,minus Add,128,plus AddMax,210,last
      Btn_$name: RoundButton top at=$x,0 glyph=$glyph
    Btn_Synthesi: Button bottom at=0,6 size=280,84 key=Cannon_Merge

form UISideCannon_TipForm: Popup title=Cannon_Merge ribbon=red width=620 height=420 close=false tap=false
  bind TxtM_Info Btn_No Btn_Yes
  # Solid night, as the names in the question are bright green: a plate that lets the parchment through reads grey.
  Question: Panel look=night fill=0,6,0,110
    TxtM_Info fill=20,10 | Paragraph color=cream size=28 align=Center text="Make 12 copies of Dragon's Breath?"
  Btn_No: Button bottom at=-135,4 color=blue key=Common.text05
  Btn_Yes: Button bottom at=135,4 key=Common.text04

form UISideCannon_UpSetForm
  bind VGridV_Reward
  ModelBg: Dim
  Light: Rays at=0,380 size=560 | Rotate duration=14
  # Solid across the screen, so that the cannon's form below does not show through the levels. The form makes it as
  # high as the rows that it holds, and stands the ribbon and the light on its top.
  Band at=0,10 size=*+1200,680 | Image sprite=Common/band color=night touch=false
  Title: Ribbon at=0,380 size=520,104 color=green key=Cannon_Upgraded
  VGridV_Reward size=680,620 | RecyclingGrid columns=3 spacing=10,6 padding=6 align=Center
    SideCannonGoodsItem cell size=210,198 | SideCannonGoodsItem
      bind Btn_Item=Face Img_Quatity Img_Icon Img_Info TxtM_Info Img_InfoJue TxtM_Name Rect_Level TxtM_LvCurr TxtM_LvNext
      Face: CannonFace top at=0,-6 size=120 | UIButtonSuper
      TxtM_Name bottom at=0,36 size=*,32 | Outlined size=24 text=Blunderbuss
      Rect_Level bottom at=0,2 size=*,32
        TxtM_LvCurr left size=84,32 | Number align=Right text=Lv.19
        Arrow size=26 | Icon sprite=Common/icon_next
        TxtM_LvNext right size=84,32 | Number align=Left color=green.light text=Lv.20

form UISideCannon_NewGetForm
  bind Btn_Item=Face Img_Quatity Img_Icon TxtM_Count Img_Info Img_InfoJue TxtM_Name TxtM_Dect
  ModelBg: Dim | Image color=night/90
  Light: Rays at=0,110 size=720 | Rotate duration=14
  Title: Ribbon at=0,400 size=540,104 color=red key=Cannon_New
    ~Label name=TxtM_Title
  Face: CannonFace at=0,110 size=112 scale=2 | UIButtonSuper scaleAction=false
    TxtM_Count bottom at=0,7 size=*-22,28 | Number align=Right text=1
  TxtM_Name at=0,-90 size=700,76 | Display text="Dragon's Breath"
  TxtM_Dect at=0,-210 size=600,130 | Paragraph color=cream size=28 align=Top text="Lobs a keg of powder that bursts among the enemy."
