sayilar = [int(x) for x in input("Sayıları girin: ").split()]
duzeltilmis = [x for x in sayilar if x > 0 else 0]
print("Düzeltilmiş:", duzeltilmis)
print("Toplam:", sum(duzeltilmis))
print("Sıfırlanan adet:", duzeltilmis.count(0))
