adet = int(input("Kaç yıldız? "))
if adet > 0:
    for i in range(adet):
    print("*" * (i + 1))
else:
    print("Yıldız yok")
