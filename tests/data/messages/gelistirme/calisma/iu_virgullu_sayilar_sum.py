satir = input("Sayıları virgülle ayırarak girin: ")
sayilar = satir.split(",")
print("Adet:", len(sayilar))
print("Toplam:", sum(sayilar))
