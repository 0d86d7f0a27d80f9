sayilar = [int(x) for x in input("Sayıları girin: ").split()]
duzeltilmis = [x if x > 0 else 0 for x in sayilar]
print("Düzeltilmiş:", duzeltilmis)
print("Toplam:", sum(duzeltilmis))
print("Sıfırlanan adet:", duzeltilmis.count(0))
