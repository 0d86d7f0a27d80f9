sicaklik = int(input("Sıcaklık: "))
yagmur = input("Yağmur var mı (e/h)? ")
if sicaklik > 20 ve yagmur == "h":
    print("Pikniğe gidelim!")
else:
    print("Evde kalalım.")
