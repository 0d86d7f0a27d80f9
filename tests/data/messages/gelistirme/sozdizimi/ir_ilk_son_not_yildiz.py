notlar = [int(x) for x in input("Notlar: ").split()]
ilk, *orta, *son = notlar
print("İlk not:", ilk)
print("Son not:", son)
print("Aradakiler:", orta)
