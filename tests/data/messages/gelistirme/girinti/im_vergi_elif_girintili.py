maas = float(input("Aylık maaş: "))
if maas <= 10000:
    vergi = maas * 0.15
  elif maas <= 30000:
    vergi = maas * 0.20
else:
    vergi = maas * 0.27
print("Vergi:", vergi)
print("Net maaş:", maas - vergi)
