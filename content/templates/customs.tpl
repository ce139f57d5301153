# The game's own components, placed under the framework's root as the game side starts.
template Root/Customs
  Groups | StartupGroups entityGroups=[UIEntityGroup UIEffectGroup HomeEntityGroup BagItemEntityGroup HomeMap_Ground] \
    soundGroups=[{name=Music agents=1} {name=BattleSound} {name=Sound} {name=UISound} {name=HomeSound}]
  Messenger | MessengerComponent
  Module | ModuleComponent
  WebSocket | WebSocketNetworkComponent
  NetConnector | NetConnectorComponent
  Battle | BattleComponent2
  Config | ConfigComponent
  Timer | TimerComponent
  SpriteCollection | SpriteCollectionComponent
  TextureSet | TextureSetComponent
  MaterialAsset | MaterialAssestComponent
  MainThreadDispatcher | MainThreadDispatcherComponent
  # Layer 5 is that of the UI, which has a camera of its own, and 11 that of the village.
  Camera | CameraComponent
    CameraBattle
      Camera at=0,15,-2 rotate=80,0,0 | Camera fieldOfView=80 far=200 clearColor=sky hiddenLayers=[5 11] | CameraBrain
      # It frames a point a little below the ship. A page draws it back, and the ship then stands in the middle of the
      # strip above the page, with room below it for the camp beside it and above the task bar.
      VirtualCamera at=0,15,-2 rotate=80,0,0 | VirtualCamera fieldOfView=80 followOffset=0,15,-2 trackedOffset=0,12.5,-9.5
    # It stays at the origin, as the home's map streams around the camera's local position. It looks a little below the
    # character, which then stands in the middle of what the bars at the top and the task and buttons at the foot leave:
    # further below, the buildings and store spots above the character went under the bars and the More button.
    CameraHome
      Camera at=0,0,-10 | Camera fieldOfView=80 far=200 depth=1 clearColor=sky layers=11 | CameraBrain
      VirtualCamera at=0,0,-10 | VirtualCamera fieldOfView=80 followOffset=0,-2,-10 damping=0.2 | CameraConfiner
