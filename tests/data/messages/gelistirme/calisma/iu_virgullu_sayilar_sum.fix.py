satir = input("Sayıları virgülle ayırarak girin: ")
sayilar = [int(s) for s in satir.split(",")]
print("Adet:", len(sayilar))
print("Toplam:", sum(sayilar))
