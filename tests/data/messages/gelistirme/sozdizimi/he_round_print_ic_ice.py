# Hesap bölüşme programı
toplam = float(input("Toplam harcama: "))
kisi = int(input("Kişi sayısı: "))
print("Kişi başı:", round(toplam / kisi, 2)
print("Teşekkürler!")
