cumle = "Python öğreniyorum"
if cumle.contains("Python"):
    print("var")
