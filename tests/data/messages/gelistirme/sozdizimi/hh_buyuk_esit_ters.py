sicaklik = float(input("Sıcaklık (°C): "))
if sicaklik => 30:
    print("Hava çok sıcak.")
else:
    print("Hava normal.")
