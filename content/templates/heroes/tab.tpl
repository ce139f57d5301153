# The main screen's heroes tab, and the overview of all heroes with the line-up.

form UIPartner_UnfoldForm
  bind Rect_Bg PropItem_Stone PropItem_Bread Btn_Overview VGridV_Heroes Rect_Tip TxtM_Tip
  # As wide as the ship's page on every screen, so that the rows, shrunk to 0.85, fill the list. The page stands as
  # low as the ship's, below the task bar, and its list is as tall as three rows at rest: a fourth and a fifth hero
  # come in as it scrolls, never cut by its edge before.
  Rect_Bg bottom at=0,0 size=750,640
    Main: Window fill ribbon=none close=false
      Head top size=*,56
        Title: Plaque left at=0,0 size=280,48 key=Hero_LineUp
        PropItem_Stone: PropItem right at=-196,0 item=20008
        PropItem_Bread: PropItem right at=0,0 item=20009
      List: Panel look=inset fill=0,60,0,86
        VGridV_Heroes fill=0,6 | RecyclingGrid columns=1 spacing=0,-14 padding=4 align=Top
          UIPartnerUnfold_Item: HeroRow cell
        Rect_Tip fill inactive
          Ship size=200,180 at=0,50 | Icon sprite=Launcher/title_ship color=white/60
          TxtM_Tip bottom at=0,40 size=*-60,100 | Paragraph align=Center text="Nobody is in the line-up yet."
      Btn_Overview: BigButton bottom at=0,0 size=380,80 key=Hero_AllHeroes
        Dot: Badge path=Main.MainPartner

# A hero of the line-up, drawn larger than it shows: the tab shrinks each row to 0.85.
piece HeroRow
  self: Panel size=784,148 pivot=0,1 | UIPartnerUnfold_Item
  bind UIPartnerUnfold_Item: TxtM_Name TxtM_Level Img_Quality Img_Icon HGridV_Reward Rect_Effsj Btn_HeroInfo \
       UIPartnerSetUpButton_Item:UIPartner_SetUpButton Img_Red:RectNode
  Btn_HeroInfo left at=14,0 size=126 | Image color=white/0 | UIButtonSuper
    Face: HeroFace fill
    Img_Red: Badge inactive
  TxtM_Name top-left at=158,-8 size=300,44 | Heading align=Left text="Aurel"
  TxtM_Level top-left at=158,-50 size=200,36 | Body align=Left color=muted.dark text="Lv.100"
  HGridV_Reward: StarGrid left at=154,-44 px=44
  UIPartnerSetUpButton_Item: SetUpButton right at=-18,0 size=270,104
  Rect_Effsj fill inactive
    Glow fill=-10 | Image sprite=Common/selected color=yellow touch=false
    Sparks at=-300,0 size=1 | ParticleSystem burst=12 life=0.5,0.8 speed=120,220 size=14,24 sprites=[Common/sparkle] \
          lifeColors=[yellow white/0] unscaled

form UIPartner_OverviewForm
  bind VGridV_Heroes TxtM_Empty Trans_Page:RectNode Rect_Bottom Btn_Back Btn_Attri Rect_Select Btn_Daily Btn_Pata \
       Btn_Recruit Rect_List
  ModelBg: Dim tap=false shade=92
  Frame: Window size=750,*-150 at=0,21 title=Hero_AllHeroes ribbon=purple close=false
    # Low enough that three rows of cards fit the list below whole on the shortest screen.
    LineUp: Panel look=inset top size=*,300
      Title: Plaque top at=0,18 key=Hero_LineUp
      Btn_Attri: RoundButton top-right at=-8,-8 glyph=search
      Slots top at=0,-40 size=*-8,256 | HorizontalLayoutGroup spacing=6 align=Center
        for i in 1..5
          Slot$i: LineupSlot
    Rect_List fill=0,310,0,0
      List: Panel look=inset fill
        VGridV_Heroes fill=0,6 | RecyclingGrid columns=4 spacing=2,4 padding=6 align=Top
          UIPartner_OverViewItem: HeroCard cell
        TxtM_Empty fill=40 inactive | Paragraph align=Center key=Hero_NoneToReplace
    Trans_Page fill=0,310,0,0
  Rect_Bottom bottom size=*+20,112 at=0,-10 | Image sprite=Common/panel_wood
    Btn_Back: RoundButton at=-318,4 size=80 color=red glyph=back
    Btn_Daily: TabButton at=-130,4 size=240,72 key=Hero_Tab_List
    Btn_Pata: TabButton at=122,4 size=240,72 key=Hero_Tab_Sets
    Btn_Recruit at=312,4 size=88 inactive | Image color=white/0 | UIButtonSuper
    Rect_Select size=240,0
      Mark at=0,-48 size=110,8 | Image sprite=Common/rounded color=yellow borderScale=0.2 touch=false

# A place of the line-up: locked, empty, or with its hero standing on it.
piece LineupSlot
  self size=128,256 | UIPartner_LineupItemCell
  bind UIPartner_LineupItemCell: Img_Di Trans_Partner:RectNode Btn_Close Img_Arrow:RectNode Img_Lineup:RectNode Btn_HeroInfo TxtM_Level \
       Trans_Lock:RectNode Btn_Lock
  Img_Di bottom at=0,40 size=120,60 | Image sprite=Common/disc color=wood.light/70 touch=false
    Plus size=40 at=0,6 | Icon sprite=Common/glyph_plus color=wood/70
  Trans_Partner fill inactive
    Pad bottom at=0,40 size=120,44 | Image sprite=Common/disc color=night/25 touch=false
    Img_Lineup bottom at=0,124 size=0 scale=0.5
    Btn_HeroInfo fill=0,40,0,0 | Image color=white/0 | UIButtonSuper scaleAction=false
    TxtM_Level top at=0,-4 size=*,30 | Number text="Lv.100"
    Stars bottom at=0,8 size=120,24 | HorizontalLayoutGroup spacing=0 align=Center
      for i in 1..5
        Star$i: StarCell size=24
    Btn_Close: RoundButton top-right at=2,-30 size=48 color=red glyph=minus
    Img_Arrow size=0
  Trans_Lock fill inactive
    Btn_Lock bottom at=0,40 size=120,120 | Image sprite=Common/rounded color=night/45 borderScale=1.2 | UIButtonSuper \
        scaleAction=false
      Padlock size=46,52 | Icon sprite=Common/suo_2
