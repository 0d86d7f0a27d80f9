import matplotlb
print("çizim")
