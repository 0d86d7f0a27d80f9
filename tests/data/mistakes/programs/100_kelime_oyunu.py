kelime = "bilgisayar"
tahmin_harfler = ["a", "e", "i", "s", "y"]
gorunen = ""
for harf in kelime:
    if harf in tahmin_harfler:
        gorunen += harf
    else:
        gorunen += "_"
print(gorunen)
print("Bilinen harf sayısı:", len(gorunen) - gorunen.count("_"))
