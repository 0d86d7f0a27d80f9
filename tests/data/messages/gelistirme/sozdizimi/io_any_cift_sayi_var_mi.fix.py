sayilar = []
for i in range(4):
    sayilar.append(int(input("Sayı: ")))
print("Listede çift sayı var mı?", any(n % 2 == 0 for n in sayilar))
