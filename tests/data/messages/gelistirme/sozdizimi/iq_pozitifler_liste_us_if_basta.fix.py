sayilar = [4, -2, 7, 0, -9, 11]
pozitifler = [s for s in sayilar if s > 0]
print("Pozitif sayılar:", pozitifler)
print("Kaç tane:", len(pozitifler))
