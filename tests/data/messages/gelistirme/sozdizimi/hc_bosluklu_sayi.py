maas = 15 000
kira = int(input("Kira: "))
kalan = maas - kira
print("Kiradan sonra kalan:", kalan, "TL")
