kelime = input("Bir kelime yazın: ")
sesliler = "aeıioöuü"
sonuc = ""
for harf in kelime:
    if harf not in sesliler:
        sonuc.append(harf)
print("Sesli harfler çıkarılınca:", sonuc)
print("Çıkarılan harf sayısı:", len(kelime) - len(sonuc))
