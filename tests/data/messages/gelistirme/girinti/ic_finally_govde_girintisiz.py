try:
    adet = int(input("Kaç adet? "))
    print("Toplam fiyat:", adet * 15)
except ValueError:
    print("Geçersiz adet")
finally:
print("Alışverişiniz için teşekkürler")
