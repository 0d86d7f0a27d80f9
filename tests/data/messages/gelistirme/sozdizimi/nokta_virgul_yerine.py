print('a'; 'b')
