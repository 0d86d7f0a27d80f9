def bilmece_yap(kelime):
    ipucu = kelime[0]
    kelime[-1] = "?"
    print("İpucu: ilk harf", ipucu)
    return kelime


kelimeler = ["kalem", "masa", "pencere"]
for k in kelimeler:
    print("Bilmece:", bilmece_yap(k))
