def çarpım_tablosu(sayı):
    print(sayı, "için çarpım tablosu")
    for i in range(1, 11):
        sonuç = sayı * i
        print(str(sayı) + " x " + str(i) + " = " + str(sonuç))
    print("-" * 20)


for s in [3, 7, 9]:
    çarpım_tablosu(s)

print("Bitti!")
