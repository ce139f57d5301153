# The launcher's views. They have no dictionary yet: code fills every text from the built-in ones.

# The sky with the ship and the game's name, behind the loading bar and the login form.
piece TitlePicture
  self fill | RawImage texture=title_sky cover
  Ship at=0,-10 size=620,560 | Icon sprite=Launcher/title_ship
  Logo anchor=0.5,0.82 size=620,220 | Icon sprite=Launcher/logo

piece LauncherWindow
  Btn_bg fill | Image color=night/72 | UIButtonSuper scaleAction=false pressedColor=white
  Main: Window size=620,440 close=false
    TxtM_Content fill=10,0,10,110 | Paragraph size=28 align=Center
    Buttons bottom size=*,96 | HorizontalLayoutGroup spacing=24 align=Center
      slot

template /Launcher/UIInitRootForm fill inactive | UIInitRootForm
  bind Trans_LaunchView Trans_LoadingForm Trans_UIDialogForm Trans_UIJumpStoreForm
  Trans_LaunchView: TitlePicture
  Trans_LoadingForm fill | UILoadingForm
    bind Trans_Progress Img_ProgressValue:UIImageSuper=Trans_Progress/Fill TxtM_Tips
    Picture: TitlePicture
    Trans_Progress: Bar bottom at=0,120 size=600,36 color=yellow value=0
    TxtM_Tips bottom at=0,166 size=700,40 | Outlined
  Trans_UIDialogForm: LauncherWindow fill | UIDialogForm
    bind Btn_bg TxtM_Content Btn_Sure TxtM_Sure=Btn_Sure/Label Btn_Cancel TxtM_Cancel=Btn_Cancel/Label TxtM_Title
    Btn_Cancel: Button color=blue
    Btn_Sure: Button
  Trans_UIJumpStoreForm: LauncherWindow fill | UIJumpStoreForm
    bind TxtM_Title Btn_Sure TxtM_Sure=Btn_Sure/Label TxtM_Content
    Btn_Sure: Button color=orange

# A sample of binding by the nodes' names.
template /Launcher/AutoBindTest fill | AutoBindTest
  bind Btn_Test2 Drop_Test4 Img_Test1 Img_Test4 Txt_Test3
  Img_Test1 at=0,200 size=96 | Icon sprite=Common/icon_coin
  Btn_Test2: Button
  Txt_Test3 at=0,100 size=400,40 | PlainLabel size=26
  Drop_Img_Test4 at=0,-120 size=300,68 | Image sprite=Common/input | Dropdown
