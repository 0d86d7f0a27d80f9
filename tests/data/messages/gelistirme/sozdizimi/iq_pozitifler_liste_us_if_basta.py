sayilar = [4, -2, 7, 0, -9, 11]
pozitifler = [s if s > 0 for s in sayilar]
print("Pozitif sayılar:", pozitifler)
print("Kaç tane:", len(pozitifler))
