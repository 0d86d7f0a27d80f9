maas = 15000
kira = int(input("Kira: "))
kalan = maas - kira
print("Kiradan sonra kalan:", kalan, "TL")
