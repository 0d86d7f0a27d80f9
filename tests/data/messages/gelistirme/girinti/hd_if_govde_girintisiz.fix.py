sıcaklık = int(input("Sıcaklık: "))
if sıcaklık > 30:
    print("Hava çok sıcak")
else:
    print("Hava güzel")
