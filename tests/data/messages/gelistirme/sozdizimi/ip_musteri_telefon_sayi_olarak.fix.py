musteri_adi = input("Müşteri adı: ")
musteri_tel = "05334445566"
print("Müşteri:", musteri_adi)
print("Telefon:", musteri_tel)
print("Kayıt tamamlandı.")
