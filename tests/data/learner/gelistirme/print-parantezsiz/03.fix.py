def rapor_yaz(ad, notlar):
    ortalama = sum(notlar) / len(notlar)
    print(ad, "öğrencisinin ortalaması:", ortalama)
    if ortalama >= 70:
        print("Teşekkür belgesi alabilir.")


ad = input("Öğrenci adı: ")
notlar = []
for i in range(3):
    notlar.append(int(input("Not: ")))
rapor_yaz(ad, notlar)
