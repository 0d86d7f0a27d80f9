sıcaklık = int(input("Sıcaklık: "))
if sıcaklık < 0:
    print("Su donar.")
    print("Dışarısı buz gibi!")
print("İyi günler.")
