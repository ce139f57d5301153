form UILoginForm
  bind Rect_Server VGridV_Server Rect_Account Input_Account Btn_Login
  Picture: TitlePicture
  Rect_Account bottom at=0,110 size=520,210
    Input_Account: Input top size=520,76 hint=Login_AccountHint limit=64
    Btn_Login: BigButton bottom size=380,112 key=Login_Start
  Rect_Server: Window bottom at=0,60 size=660,380 title=Login_ChooseServer close=false inactive
    List: Panel look=inset fill
      VGridV_Server fill=8 | RecyclingGrid columns=1 spacing=0,8 padding=8 align=Top
        ItemServer cell size=540,88
          btn fill | Image sprite=Common/btn_blue | UIButtonSuper
          txt fill=20,4,20,16 | Action rich=false text="Sky Harbour"
