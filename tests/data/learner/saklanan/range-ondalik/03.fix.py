def grafik_ciz(ad, puan):
    cubuk = ""
    for i in range(puan // 10):
        cubuk = cubuk + "#"
    print(ad.ljust(8), cubuk, puan)


oyuncular = []
for i in range(2):
    ad = input("Oyuncu adı: ")
    puan = int(input("Puanı: "))
    oyuncular.append([ad, puan])

print("Puan grafiği (her # 10 puan):")
for oyuncu in oyuncular:
    grafik_ciz(oyuncu[0], oyuncu[1])
