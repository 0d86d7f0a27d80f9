ad = input("Öğrencinin adı: ")
puan = int(input("Puanı: "))
durum = "Geçti" if puan >= 50
print(ad, ":", durum)
kalan = 0 if puan >= 50 else 50 - puan
print("Geçmek için eksik puan:", kalan)
print("Puanın yüzlük sistemdeki yeri: %" + str(puan))
print("Kayıt tamamlandı.")
