sicaklik = int(input("Sıcaklık: "))
if sicaklik > 30:
    print("Çok sıcak")
print("Bol su için")
elif sicaklik > 15:
    print("Ilık")
else:
    print("Soğuk")
