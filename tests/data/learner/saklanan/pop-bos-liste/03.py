def ters_cevir(kelime):
    yigin = []
    for harf in kelime:
        yigin.append(harf)
    sonuc = ""
    while len(yigin) >= 0:
        sonuc = sonuc + yigin.pop()
    return sonuc


kelime = input("Bir kelime yazın: ")
ters = ters_cevir(kelime)
print("Tersi:", ters)
if ters == kelime:
    print("Bu kelime bir palindrom!")
