gun = int(input("Gün numarası (1-7): "))
if gun == 1:
    print("Pazartesi")
elif gun == 2:
    print("Salı")
elif gun == 3:
    print("Çarşamba")
elif gun == 4:
    print("Perşembe")
elif gun == 5:
    print("Cuma")
elif gun == 6 or gun == 7:
    print("Hafta sonu")
else:
    print("Böyle bir gün yok")
