maas = 25 000
kira = int(input("Kira: "))
kalan = maas - kira
print("Kiradan sonra kalan:", kalan)
print("Maaşın yüzde", round(kira / maas * 100), "kadarı kiraya gidiyor")
