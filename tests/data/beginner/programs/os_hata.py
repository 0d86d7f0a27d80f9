not_metni = "Bugün derste listeleri ve döngüleri öğrendik. " * 10
dosya = open(not_metni, "w")
