sayac = 0
toplam_puan = 0

while True:
    sayac = sayac + 1
    toplam_puan = toplam_puan + 10
    print(sayac, ". soru doğru cevaplandı.")
    cevap = input("Devam etmek istiyor musunuz? (e/h): ")
    if cevap == "h":
        break

print("Cevaplanan soru sayısı:", sayac)
print("Toplam puanınız:", toplam_puan)
