try:
    maas = float(input("Maaşınız: "))
    if maas < 17000:
    print("Asgari ücretin altında")
    vergi = maas * 0.15
    print("Vergi:", vergi)
except ValueError:
    print("Sayı girmelisiniz")
