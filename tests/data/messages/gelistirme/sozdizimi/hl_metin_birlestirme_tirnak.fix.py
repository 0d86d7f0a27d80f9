ad = input("Adınız: ")
mesaj = ("Değerli " + ad + ", "
         "siparişiniz kargoya "
         "verilmiştir.")
print(mesaj)
print("Karakter sayısı:", len(mesaj))
