-- Music for the rest of the visit, and the sound of a shot kept ready for the field.
return function()
    local audio = Framework.AudioMgr.Instance
    audio.BgVolume = 0.6
    audio:PlayBgm("field.wav")
    audio:CacheAudio("shot.wav")

    local channel = audio.transform:Find("BackgroundMusic"):GetComponent(Engine.AudioSource)
    Engine.Routine.WaitUntil(function() return channel.isPlaying end)
end
