dosya = open(__file__)
dosya.write("yeni satır")
