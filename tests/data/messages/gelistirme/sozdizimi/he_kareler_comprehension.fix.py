n = int(input("Kaça kadar? "))
kareler = [x ** 2 for x in range(1, n + 1)]
print("Kareler:", kareler)
print("Karelerin toplamı:", sum(kareler))
print("En büyük kare:", kareler[-1])
