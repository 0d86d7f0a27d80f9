derece = int(input("Sıcaklık (°C): "))
if derece == 0:
    print("Su donma noktasında")
elif derece < 0:
    print("Buz gibi, su donar")
elif derece = 100:
    print("Su kaynama noktasında")
else:
    print("Su sıvı halde")
